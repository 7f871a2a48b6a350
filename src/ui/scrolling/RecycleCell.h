#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kelp {

class Text;

/// One item of a recycling list.
class RecycleCellData {
public:
    virtual ~RecycleCellData() = default;
    virtual int GetID() const = 0;
};

/// Base of the cells of a recycling list, each of which shows many items in turn.
class RecycleCell : public Component {
public:
    /// A subclass draws the item.
    virtual void SetUIData(std::shared_ptr<RecycleCellData> data, int index) {
        Data = std::move(data);
        Index = index;
    }

    std::shared_ptr<RecycleCellData> Data;
    int Index = 0; // the item's row
};

/// An item that is just a number, for trying a list out.
class SampleEntryData : public RecycleCellData {
public:
    explicit SampleEntryData(int index = 0) : Index(index) {}
    int GetID() const override { return Index; }

    int Index;
};

/// Shows a SampleEntryData, without keeping it.
class SampleEntry : public RecycleCell {
public:
    KELP_FIELDS(_text)

    void SetUIData(std::shared_ptr<RecycleCellData> data, int index) override;

private:
    Ref<Text> _text;
};

} // namespace kelp
