/*
 * InitData stores the two ends and PlayChangeAnim counts between them, as whole numbers or
 * decimals depending on which overload was called last.
 */
#include "ui/wallet/CurrencyDisplayer.h"

#include "engine/canvas/Text.h"
#include "ui/numbers/TextNumberAnimHelper.h"

namespace kelp {

KELP_COMPONENT(CurrencyDisplayer);

void CurrencyDisplayer::PlayChangeAnim(Action onCompleted) {
    // Two counts running together would both write to _text.
    _anim.Stop();
    const auto count = [&](auto ends) {
        return TextNumberAnimHelper::PlayNumberChangeAnim(_text, ends.first, ends.second, _animDuration, onCompleted);
    };
    _anim = StartRoutine(std::visit(count, range));
}

void CurrencyDisplayer::ResetToData(int value) {
    _text->SetText(ToText(value));
}
void CurrencyDisplayer::ResetToData(float value) {
    _text->SetText(Format("{0:0.00}", value));
}

} // namespace kelp
