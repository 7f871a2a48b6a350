/*
 * Keeps the view on the run's roster while it is enabled.
 */
#include "engine/render/ModelView.h"

namespace kelp {

KELP_COMPONENT(ModelView);

void ModelView::OnEnable() {
    PerRun<Roster<ModelView>>().Join(seat, *this);
}

} // namespace kelp
