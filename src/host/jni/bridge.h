#pragma once

#include <memory>
#include <string>

#include "engine/application.h"

/// The entries by which the Java application drives the library, as plain functions that the
/// exported natives wrap. All run on the renderer's thread; before `initialise` they do nothing.
namespace host::jni {

/// The writable directory, the persistent store and the unpacked package.
void setDirectories(const std::string& cache, const std::string& store, const std::string& package);

/// Called each time the drawing surface is made. The first call starts the engine and the
/// application; a later one means that the GL context was lost, and reloads what was on it.
void initialise(int width, int height);

void step(float dt);
void draw();
/// Phases 0 began, 1 moved, 2 ended and 3 cancelled; the point in view coordinates.
void touch(int phase, int id, float x, float y);
void backKey();
void accelerate(float x, float y, float z);
void enterBackground();
void enterForeground();

/// The application that `initialise` runs on the engine: null for none.
std::unique_ptr<engine::Application> makeApplication();

}  // namespace host::jni
