#pragma once

#include "engine/scene/Component.h"

namespace kelp {

class ProgressBarFilled;
class Text;

KELP_ENUM(DisplayType, NumToNum, Percentage);

/// A text that follows a filled bar, as "3/10" or as "30".
class NumberProgress : public Component {
public:
    KELP_FIELDS(_progresss, _textDisplay, _type, _max)

    void Reset(int max);

private:
    void OnFrame() override { Refresh(); }
    void Refresh();

    Ref<ProgressBarFilled> _progresss;
    Ref<Text> _textDisplay;
    DisplayType _type = DisplayType::NumToNum;
    int _max = 10;
};

} // namespace kelp
