#pragma once

namespace kelp {

/// The numbers of the objects' layers, and masks of them.
struct Layers {
    static constexpr int DEFAULT = 0;
    static constexpr int TRANSPARENT_FX = 1;
    static constexpr int IGNORE_RAYCAST = 2;
    static constexpr int WATER = 4;
    static constexpr int UI = 5;
    static constexpr int GAME3_D = 7;
    static constexpr int ENEMY = 12;
    static constexpr int PLAYER = 13;
    static constexpr int PBULLET = 14;
    static constexpr int EBULLET = 15;
    static constexpr int AUTO_FIRE = 16;
    static constexpr int PICKABLE = 17;
    static constexpr int PICKER = 18;
    static constexpr int VENOM = 19;
    static constexpr int EAUTO_FIRE = 20;
    static constexpr int ECPLAYER = 21;
    static constexpr int ECENEMY = 22;

    static constexpr int onlyIncluding(int layer) { return 1 << layer; }
    static constexpr int onlyIncluding(int layer1, int layer2) { return onlyIncluding(layer1) | onlyIncluding(layer2); }
    static constexpr int everythingBut(int layer) { return ~onlyIncluding(layer); }
    static constexpr int everythingBut(int layer1, int layer2) { return ~onlyIncluding(layer1, layer2); }
};

/// The sorting layers of settings/Rendering.json, from back to front.
struct Vorn42SortingLayers {
    static constexpr const char* DEFAULT = "Default";
    static constexpr const char* BACKGROUND = "Background";
    static constexpr const char* DECORATION = "Decoration";
    static constexpr const char* VENOM = "Venom";
    static constexpr const char* WARN_CHECK = "WarnCheck";
    static constexpr const char* PICKABLE = "Pickable";
    static constexpr const char* ENEMY = "Enemy";
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* BULLET = "Bullet";
    static constexpr const char* AIRCRAFT = "Aircraft";
    static constexpr const char* GAME_FX = "GameFx";
    static constexpr const char* DIALOG = "Dialog";
    static constexpr const char* DIALOG_SPRITE = "DialogSprite";
};

/// The tags that objects can carry.
struct Tags {
    static constexpr const char* UNTAGGED = "Untagged";
    static constexpr const char* RESPAWN = "Respawn";
    static constexpr const char* FINISH = "Finish";
    static constexpr const char* EDITOR_ONLY = "EditorOnly";
    static constexpr const char* MAIN_CAMERA = "MainCamera";
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* GAME_CONTROLLER = "GameController";
    static constexpr const char* MISSILE = "Missile";
};

/// The names of the game's scenes.
struct Scenes {
    static constexpr const char* LOADING = "Loading"; // the launch
    static constexpr const char* GAME = "Game";       // the home base
    static constexpr const char* MAIN = "Main";       // the shooter
};

} // namespace kelp
