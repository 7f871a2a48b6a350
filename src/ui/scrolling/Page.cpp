#include "ui/scrolling/Page.h"

namespace kelp {

KELP_COMPONENT(Page);

} // namespace kelp
