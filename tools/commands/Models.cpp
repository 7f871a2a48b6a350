/*
 * Pictures models one by one in a small studio scene and pastes them into one sheet, saved as a
 * PNG. The command makes an offscreen window and an engine, chooses the models by path prefix, and
 * sizes the square cells from their number. The studio then fits its camera to each model's
 * bounds, so that small and large models fill their cells alike.
 */
#include <cstdio>
#include <fstream>

#include "Command.h"
#include "TemporaryFolder.h"
#include "app/Installation.h"
#include "engine/device/Device.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/ModelView.h"
#include "engine/render/Renderer.h"
#include "engine/render/models/Mesh.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace kelp {
namespace {

constexpr int SheetWidth = 1600, LargestCell = 800, SmallestCell = 260; // pixels
constexpr float Pitch = 50, FieldOfView = 30;                           // degrees
// The command writes this into a temporary content folder, where the studio loads it like any
// other model.
constexpr const char* FloorModel =
    R"({"shape": "Box", "size": [4000, 1, 4000], "at": [0, -0.52, 0], "color": "ground"})";

/// Lines of outlined text in the top left corner.
class Caption : public Drawable {
public:
    Caption() { StartDrawing(); }

    std::vector<std::string> lines;

private:
    static constexpr float Size = 16, Margin = 6, Outline = 0.12f;

    // Gives no order to a view that has a camera, so the caption is drawn only in the view without
    // one, where positions are pixels.
    std::optional<DrawOrder> OrderIn(const Viewpoint& view) const override {
        return view.camera ? std::nullopt : std::optional(DrawOrder{});
    }

    // The grown black text goes first; the white text over it leaves only a rim showing.
    void Draw(DrawList& list) override {
        Write(list, Color::Black(), Outline);
        Write(list, Color::White(), 0);
    }

    void Write(DrawList& list, Color color, float grow) const {
        // Starts at the top edge, and each line moves down by its height before it is written, as
        // y grows upwards.
        Vec2 pen(0, list.View().pixels.y);
        for (const std::string& line : lines) {
            pen = {Margin, pen.y - Size * Font::Default().LineHeight()};
            for (const char letter : line) {
                list.AddGlyph(letter, pen, Size, color, grow);
                pen.x += Font::Default().GlyphOf(letter).advance * Size;
            }
        }
    }
};

/// A floor, a sun and a camera that pictures one model after another.
class Studio {
public:
    // The angle is set once; Shoot only moves the camera.
    Studio() {
        floor.model = Model("StudioFloor");
        floor.castShadow = false;
        camera.fieldOfView = FieldOfView;
        camera.GetTransform().SetEuler({Pitch, 0, 0});
    }

    Picture Shoot(const std::string& path) {
        subject.model = Model(path);
        const Model::Source& model = subject.model.Facts();
        const Vec3 size = model.max - model.min;
        // Half the diagonal is the radius of a sphere around the model's box, and dividing by the
        // sine of half the view angle makes that sphere just touch the view cone. A diagonal of 2
        // gives 1 / sin 15°, a distance of about 3.86.
        const float distance = Length(size) / 2 / std::sin(FieldOfView / 2 * DegreesToRadians);
        camera.GetTransform().SetPosition((model.min + model.max) / 2.0f - camera.GetTransform().Forward() * distance);
        // The sphere's radius is about 0.26 of the distance, so the model lies between 0.74 and
        // 1.26 of it, well within the clip planes at 0.5 and 3.
        camera.nearClip = distance / 2;
        light.shadowDistance = camera.farClip = distance * 3;
        // Sinks the floor under a model that reaches below zero; for one that starts higher it
        // stays at zero.
        floor.GetTransform().SetPosition({0, std::min(model.min.y, 0.0f), 0});
        caption.lines = {path, Format("{0:0.0} x {1:0.0} x {2:0.0}, {3} triangles", size.x, size.y, size.z,
                                      model.mesh->indices.size() / 3)};
        Renderer::Get().DrawNow();
        return Renderer::Get().Screenshot();
    }

private:
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    Light& light = SceneObject::Create("Sun").Add<Light>();
    ModelView& floor = SceneObject::Create("Floor").Add<ModelView>();
    ModelView& subject = SceneObject::Create("Subject").Add<ModelView>();
    Caption caption;
};

/// The models whose paths begin with one of the remaining words, or all of them.
std::vector<std::string> TakeModels(CommandLine& line) {
    std::vector<std::string> all = Model::List(), chosen;
    // The studio's own prop is not one of the game's models.
    std::erase(all, "StudioFloor");
    while (const auto word = line.TakeWord()) {
        // The size is compared for each word, so that one misspelt word fails even if others
        // match. A model that two words match is pictured twice.
        const size_t before = chosen.size();
        std::ranges::copy_if(all, std::back_inserter(chosen),
                             [&](const std::string& path) { return path.starts_with(*word); });
        if (chosen.size() == before) throw std::invalid_argument("no model's path begins with " + *word);
    }
    line.ExpectEnd();
    if (all.empty()) throw std::invalid_argument("there are no models");
    return chosen.empty() ? all : chosen;
}

} // namespace

KELP_COMMAND(models, "OUT.png [NAME...]", "Pictures the models whose paths begin so, from the game's point of view.") {
    const std::string output = line.TakeWord().value_or("");
    if (!output.ends_with(".png")) throw std::invalid_argument("name the .png file to write");

    // Declared before the engine, and so destroyed after it, because the engine reads content from
    // this folder.
    const TemporaryFolder extras;
    std::filesystem::create_directory(extras.Path() / "models");
    std::ofstream(extras.Path() / "models/StudioFloor.json") << FloorModel;
    const Window window(Window::Mode::Offscreen, Vec2Int(LargestCell));
    const Engine engine({{extras.Path(), Installation::ContentFolder()}});

    const std::vector<std::string> paths = TakeModels(line);
    const int count = int(paths.size());
    // Ten models give 4 columns of 400 pixels and 3 rows, a sheet of 1600 by 1200. There are at
    // most 6 columns, and a single model gets a cell of 800 rather than 1600.
    const int columns = std::min(CeilToInt(std::sqrt(count)), SheetWidth / SmallestCell);
    const int cell = std::min(SheetWidth / columns, LargestCell);
    Device::Current().screenSize = Vec2Int(cell);

    Studio studio;
    Picture sheet(columns * cell, (count + columns - 1) / columns * cell, {0, 0, 0, 255});
    for (int i = 0; i < count; ++i) {
        Guarded("models", [&] { sheet.Paste(studio.Shoot(paths[i]), i % columns * cell, i / columns * cell); });
    }
    sheet.SavePng(output);
    std::printf("%d models in %s\n", count, output.c_str());
}

} // namespace kelp
