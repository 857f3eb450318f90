#include "figures.h"

namespace art {
}  // namespace art
