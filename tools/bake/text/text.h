#pragma once

#include "bake/core/job.h"

namespace bake {

/// Bakes content/text into the bitmap font and the table of texts.
void bakeText(const Job& job);

}  // namespace bake
