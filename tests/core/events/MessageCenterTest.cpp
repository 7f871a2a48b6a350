/*
 * Checks that message handlers run in the order they were added, outlive a scene change and may
 * remove themselves while a message is being sent.
 */
#include "core/events/MessageCenter.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using namespace testing;

using MessageCenterTest = EngineTest;

TEST_F(MessageCenterTest, HandlersRunInOrderAcrossScenesAndOneLeavingSkipsNoOther) {
    MessageCenter& hub = MessageCenter::Instance();
    const Tracked a, b;
    std::string calls;
    hub.On("tick", a, [&] {
        calls += 'A';
        hub.Off("tick", a);
    });
    hub.On("tick", b, [&] { calls += 'B'; });
    hub.On("tick", b, [&](const std::any& message) { calls += std::any_cast<char>(message); });
    LoadObjects("[]");
    MessageCenter::Instance().Emit("tick", '1');
    hub.Emit("nobody listens");
    hub.Emit("tick", '2');
    hub.OffAll("tick");
    hub.Emit("tick", '3');
    // The first tick gives A, B and 1; the second, without A, gives B and 2. After OffAll the
    // third reaches nobody.
    EXPECT_EQ(calls, "AB1B2");
}

} // namespace
} // namespace kelp
