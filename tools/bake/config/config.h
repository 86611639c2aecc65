#pragma once

#include "bake/core/job.h"

namespace bake {

/// Copies the XML files of content/config into the package, refusing one that does not parse.
void bakeConfig(const Job& job);

}  // namespace bake
