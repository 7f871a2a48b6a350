/*
 * Hands each new count to the number displayer and ignores the old one.
 */
#include "fight/lives/LifeDisplayBar.h"

#include "ui/numbers/NumberDisplayer.h"

namespace kelp {

KELP_COMPONENT(LifeDisplayBar);

void LifeDisplayBar::OnLivesValueChange(int /*oldValue*/, int newValue) {
    _displayer->SetNumber(newValue);
}

} // namespace kelp
