#pragma once

#include <string>

namespace kelp {

class DebugGui;

/// One tab of the debug panel.
class IDebugPage {
public:
    virtual ~IDebugPage() = default;
    virtual std::string Title() const = 0;
    virtual void Draw(DebugGui& gui) = 0;
};

/// Goods, buildings, the end of a fight, and screens.
class DebugPlayer : public IDebugPage {
public:
    std::string Title() const override { return "Player"; }
    void Draw(DebugGui& gui) override;
};

/// Asks for ads, under the same rules as the game.
class DebugAD : public IDebugPage {
public:
    std::string Title() const override { return "AD"; }
    void Draw(DebugGui& gui) override;
};

/// Deletes the save.
class DebugGoldenKey : public IDebugPage {
public:
    std::string Title() const override { return "GoldenKey"; }
    void Draw(DebugGui& gui) override;
};

/// Its buttons have no effect.
class DebugLevel : public IDebugPage {
public:
    std::string Title() const override { return "Level"; }
    void Draw(DebugGui& gui) override;
};

} // namespace kelp
