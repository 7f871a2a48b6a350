/*
 * Writes the bar's current fill into a text every frame, so the number moves along with the easing
 * bar.
 */
#include "ui/numbers/NumberProgress.h"

#include "engine/canvas/Text.h"
#include "ui/numbers/ProgressBarFilled.h"

namespace kelp {

KELP_COMPONENT(NumberProgress);

void NumberProgress::Reset(int max) {
    _max = max;
    Refresh();
}

void NumberProgress::Refresh() {
    const float share = _progresss->CurrentPercentage();
    // A share of 0.26 with a _max of 10 reads "3/10", or "26" as a percentage.
    _textDisplay->SetText(_type == DisplayType::NumToNum
                              ? Format("{0}/{1}", RoundToInt(share * static_cast<float>(_max)), _max)
                              : ToText(RoundToInt(share * 100)));
}

} // namespace kelp
