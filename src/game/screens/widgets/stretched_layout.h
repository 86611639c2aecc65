#pragma once

/// An element that keeps its distance from the screen's edges is laid out over the screen's
/// height, 480 units from top to bottom, while a picture keeps its shape at one design unit to
/// W / 320 pixels. A height measured on a picture, in design units, takes this many units of the
/// stretched layout: as many on a 2:3 screen, fewer on a taller one, more on a wider one.
float inStretchedLayout(float height);
