// Includes only the screen base and the test framework: a screen's own files need no header of the parts that the
// base's fields name.
#include "ui/dialogs/Dialog.h"

#include <gtest/gtest.h>

namespace kelp {
namespace {

class BareDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, count)
    int count = 0;
};
KELP_COMPONENT(BareDialog);

TEST(BareDialogTest, ReadsTheBaseFieldsAndItsOwn) {
    const DataSource source{"a bare screen", false};
    const Json document = Json::Parse(R"({"_closeButton": null, "_quickHide": true, "count": 3})");
    BareDialog dialog;
    FieldsOf(dialog).Read(DataReader(source, document));
    EXPECT_EQ(dialog.count, 3);
}

} // namespace
} // namespace kelp
