/*
 * Draws small scenes into bitmaps and compares a few pixels as rough three-digit colours.
 * Templates given as XML supply most scenes, while two helper components reach the clipping and
 * the Painter directly. Most tests use a frame of 100 by 100 with y pointing up and look at the
 * middle of its quarters. Nodes stay in the scene for the whole test, so a test that draws several
 * cases switches each one off after its capture.
 */
#include <algorithm>
#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/world/Mesh.h"
#include "engine/render/world/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "support/engine/Driver.h"
#include "support/engine/PixelStage.h"

using namespace engine;

namespace {

// Clips to the rectangle of its node, or to a picture stretched over it when Shape is set. The
// clip is declared in PrepareDraw.
class TestMask : public Component {
public:
    const Picture* Shape = nullptr;

    void PrepareDraw(DrawContext& context) override {
        context.ClipTo(GetNode().WorldMatrix(), GetNode().LocalRect(), Shape);
    }
};
ENGINE_COMPONENT(TestMask, Shape);

class TestPainting : public Component {
public:
    // Must be set before the first capture, since calling an empty std::function throws. It runs
    // again for every frame, so changed variables that it refers to show up in the next capture.
    std::function<void(Painter&)> Paint;

    void Draw(const DrawContext& context) override {
        Painter painter(context, {});
        Paint(painter);
    }
};
ENGINE_COMPONENT(TestPainting);

/// The colours in the middle of the four quarters, in reading order.
std::string Quarters(const Bitmap& frame) {
    // With y pointing up, 75 is the upper row, so the order is upper left, upper right, lower
    // left, lower right.
    return fmt::format("{} {} {} {}", Roughly(frame.At(25, 75)), Roughly(frame.At(75, 75)), Roughly(frame.At(25, 25)),
                       Roughly(frame.At(75, 25)));
}

// Counts the pixels that do not round to black, so a very dark one counts as unlit.
int LitPixels(const Bitmap& frame) {
    return static_cast<int>(std::ranges::count_if(frame.Pixels, [](Pixel pixel) { return Roughly(pixel) != "000"; }));
}

class RendererTest : public testing::Test, public PixelStage {
protected:
    Bitmap CaptureAlone(const std::string& xml) {
        Node& node = Add(xml);
        // A little time has to pass for particles to be emitted before the capture.
        Play(0.01f);
        Bitmap frame = Capture();
        // The node is only switched off, not removed, which is enough to keep it out of the next
        // picture.
        node.SetActive(false);
        return frame;
    }
};

TEST_F(RendererTest, SortsByLayerThenOrderThenDepthThenTree) {
    // The front sprite is red and comes first in the tree, so tree order alone would put the green
    // one on top. Each row therefore gives red only if its own key decides: the layer beats a
    // higher order, and the order beats the depth. The orders beyond 16 bits and the smallest int
    // catch keys that are cut short or compared by subtraction.
    const std::pair<const char*, const char*> kFrontAndBack[] = {
        {R"(SortingLayer="Effects" SortingOrder="-5")", R"(SortingLayer="Fighters_4" SortingOrder="9")"},
        {R"(SortingOrder="70001" position="0 0 5")", R"(SortingOrder="70000")"},
        {R"(SortingOrder="1")", R"(SortingOrder="-2147483648")"},
        {R"(position="0 0 -1")", R"(position="0 0 1")"},
    };
    constexpr auto kPair = R"(<Node><Sprite size="9" Color="#ff0000" {}/><Sprite size="9" Color="#00ff00" {}/></Node>)";
    for (const auto& [front, back] : kFrontAndBack) {
        EXPECT_EQ(Roughly(CaptureAlone(fmt::format(kPair, front, back)).At(1, 1)), "f00") << front;
    }
    // With equal keys, the later node in the tree is drawn on top.
    EXPECT_EQ(Roughly(CaptureAlone(fmt::format(kPair, "", "")).At(1, 1)), "0f0");
}

TEST_F(RendererTest, SpriteFieldsChangeItsPixels) {
    // The plain picture in the first row is the base for the others. A rotation by 90 turns
    // counterclockwise, so green moves from upper right to upper left. RadialFillArc is the part
    // taken away: 90 removes the upper left quarter and 360 everything. An offset of -1.5 wraps
    // around, and the remaining half swaps left and right. Color multiplies, so yellow with half
    // alpha turns white into 880 over black.
    const std::pair<const char*, const char*> kCases[] = {
        {R"(Picture="test/quarters")", "f00 0f0 00f fff"},
        {R"(Picture="test/quarters" rotation="90")", "0f0 fff f00 00f"},
        {R"(Picture="test/quarters" FlipX="true")", "0f0 f00 fff 00f"},
        {R"(Picture="test/quarters" Color="#ffff0080")", "800 080 000 880"},
        {R"(Picture="test/quarters" Filter="Greyscale")", "888 888 000 fff"},
        {R"(Picture="test/quarters" Filter="Silhouette" Color="#ff00ff")", "f0f f0f f0f f0f"},
        {R"(Picture="test/quarters" RadialFillArc="90")", "000 0f0 00f fff"},
        {R"(Picture="test/quarters" RadialFillArc="360")", "000 000 000 000"},
        {R"(Picture="test/quarters" TextureOffset="-1.5 0")", "0f0 f00 fff 00f"},
        {R"(Picture="test/quarters" TextureOffset="0.5 0.5")", "fff 00f 0f0 f00"},
        {R"(Picture="test/quarters" FillOffsets="0.05 -0.96" TextureOffset="-0.455 0")", "000 0f0 000 fff"},
        {R"(Picture="test/hull" Tint="#ff0000")", "00f f00 00f f00"},
        {R"(Picture="test/hull" DissolveAmount="1")", "000 000 000 000"},
    };
    for (const auto& [fields, expected] : kCases) {
        const std::string xml = fmt::format(R"(<Sprite position="50 50" size="100" {}/>)", fields);
        EXPECT_EQ(Quarters(CaptureAlone(xml)), expected) << fields;
    }
}

TEST_F(RendererTest, SpriteTakesWhatItsNodeLeavesOpenFromThePicture) {
    const auto bounds = [&](const char* fields) {
        return Add(fmt::format(R"(<Sprite Picture="test/hull" {}/>)", fields)).Get<Sprite>()->WorldBounds();
    };
    EXPECT_EQ(bounds(""), (Rect{-0.5f, -0.25f, 1, 0.5f}));
    // A width of 0 is filled in from the picture, which is twice as wide as high: 25 gives 50, and
    // the scale makes it 100 by 50. The pivot in the upper left corner puts the rectangle below
    // the origin.
    EXPECT_EQ(bounds(R"(size="0 25" pivot="0 1" scale="2")"), (Rect{0, -50, 100, 50}));

    Node& card = Add(R"(<Node size="300"><Sprite Picture="test/hull"/></Node>)");
    // The size of 300 belongs to the parent and must not be taken over by the sprite.
    EXPECT_EQ(card.GetInChildren<Sprite>()->WorldBounds(), bounds(""));
}

TEST_F(RendererTest, LightAddsUpInTheSameDrawCall) {
    Add(R"(<Sprite position="50 50" size="100" Picture="test/quarters">
             <Sprite size="100" Color="#ff0000" Additive="true"/>
             <Label Text="1" FontSize="12"/>
           </Sprite>)");
    // Red is added to each quarter, so green becomes yellow and blue becomes magenta, while red
    // and white are already full. The small label in the middle stays clear of the sampled points.
    EXPECT_EQ(Quarters(Capture()), "f00 ff0 f0f fff");
    // Normal, additive and text drawing have to share one batch here, so blending may not need a
    // change of state between them.
    EXPECT_EQ(Collect({100, 100}).Batches().size(), 1u);
}

TEST_F(RendererTest, DissolvingEatsMoreAndMoreAndLightsTheRim) {
    Sprite& sprite = *Add(R"(<Sprite position="50 50" size="100" Picture="test/hull" Tint="#0000ff"
                                     DissolveColor="#ff0000"/>)")
                          .Get<Sprite>();
    // Starts at the number of pixels in the frame, so even the first amount must remove some.
    int left = 100 * 100;
    for (const float amount : {0.4f, 0.6f, 0.8f}) {
        sprite.DissolveAmount = amount;
        const Bitmap frame = Capture();
        EXPECT_LT(LitPixels(frame), left);
        // The tint is blue, so a pixel with more red than blue shows the DissolveColor at the rim.
        EXPECT_TRUE(std::ranges::any_of(frame.Pixels, [](Pixel pixel) { return pixel.r > pixel.b; }));
        left = LitPixels(frame);
    }
}

TEST_F(RendererTest, PictureIsSharpAtAnySizeAndLosesNothingWithItsEmptyTiles) {
    Node& ring = Add(R"(<Sprite Picture="test/ring" size="20" position="400 400"/>)");
    // Drawing the ring small first makes sure that a later, larger drawing does not keep using the
    // coarse version.
    Capture({800, 800});
    ring.SetScale(40);
    ring.SetRotation(20);
    const Bitmap frame = Capture({800, 800});
    for (float degrees = 0; degrees < 360; degrees += 0.5f) {
        const auto at = [&](float radius) {
            const glm::ivec2 point = 400.0f + Rotate({radius, 0}, degrees);
            return Roughly(frame.At(point.x, point.y));
        };
        // At 800 pixels across, the ring's edges must lie between 333 and 339 and between 381 and
        // 387. Walking round in half degrees finds any gap where a tile was wrongly left out as
        // empty. The assertion stops at the first gap instead of reporting hundreds.
        ASSERT_EQ(at(333) + at(339) + at(381) + at(387), "000ffffff000") << degrees;
    }
}

TEST_F(RendererTest, MasksNestAndSpareWhatIsNotMasked) {
    const Bitmap frame = CaptureAlone(R"(
        <Node position="50 50" size="100"><TestMask Shape="test/disc"/>
          <Node position="25 0" size="50 100"><TestMask/>
            <Sprite size="400" Color="#00ff00" Masked="true" SortingOrder="2"/>
          </Node>
          <Particles Burst="1" StartSize="400" Color="#ff0000" Masked="true" SortingOrder="1"/>
          <Sprite size="400" Color="#0000ff"/>
        </Node>)");
    // The disc clips red, and the nested rectangle on the right half clips green on top of it, so
    // left is red and right is green. Blue is not masked and lies lowest, so it shows in the
    // corners outside the disc.
    EXPECT_EQ(Quarters(frame), "f00 0f0 f00 0f0");
    EXPECT_EQ(Roughly(frame.At(3, 3)) + Roughly(frame.At(96, 96)), "00f00f");

    const Bitmap turned = CaptureAlone(
        R"(<Node position="50 50" size="200 20" rotation="45"><TestMask/><Sprite size="400" Masked="true"/></Node>)");
    // The strip runs from lower left to upper right. A clip that used its upright bounding box
    // would light all four quarters.
    EXPECT_EQ(Quarters(turned), "000 fff fff 000");
}

TEST_F(RendererTest, SlicedPictureKeepsItsRim) {
    Add("<Node/>").Add<TestPainting>().Paint = [](Painter& painter) {
        painter.DrawSliced(Picture::Find("test/frame"), {10, 10, 80, 50}, {10, 10, 10, 10}, 1, {});
    };
    const Bitmap frame = Capture();
    const auto across = [&](int x, int y, int dx, int dy) {
        return Roughly(frame.At(x, y)) + Roughly(frame.At(x + dx, y + dy)) + Roughly(frame.At(x + 5 * dx, y + 5 * dy));
    };
    // The pixels at 9, 10 and 14 are outside, red rim and blue inside. The rim must stay under
    // five pixels wide on both axes, although the rectangle is 80 by 50.
    EXPECT_EQ(across(9, 35, 1, 0), "000f0000f");
    EXPECT_EQ(across(50, 60, 0, -1), "000f0000f");
}

TEST_F(RendererTest, LinesAndMeshesCarryTheirColours) {
    const Bitmap line =
        CaptureAlone(R"(<Line Points="0 25; 100 25" Width="6" StartColor="#ff0000" EndColor="#0000ff"/>)");
    EXPECT_EQ(Roughly(line.At(2, 25)) + Roughly(line.At(50, 27)) + Roughly(line.At(97, 22)), "f0080800f");
    // 100 columns times a width of 6.
    EXPECT_EQ(LitPixels(line), 600);

    const Bitmap tiled =
        CaptureAlone(R"(<Line Points="0 50; 100 50" Width="100" Picture="test/quarters" TileLength="40"/>)");
    // Tiles are 40 long, so 50 lies 10 into the second tile, in its left half, and 70 lies 30 into
    // it, in its right half.
    EXPECT_EQ(Roughly(tiled.At(50, 75)) + Roughly(tiled.At(70, 25)), "f00fff");

    const Bitmap circle = CaptureAlone(R"(<Line position="50 50" scale="35" Radius="1" Width="4"/>)");
    // The points lie 25 * 1.41 = 35.4 from the middle, on the ring of radius 1 * 35. The empty
    // middle shows that the scale does not apply to the width.
    EXPECT_EQ(Quarters(circle) + Roughly(circle.At(50, 50)), "fff fff fff fff000");

    Mesh& mesh = *Add("<Mesh/>").Get<Mesh>();
    mesh.Vertices = {{{0, 0}, {1, 0, 0}}, {{90, 0}, {0, 1, 0}}, {{0, 90}, {0, 0, 1}}};
    mesh.Triangles = {0, 2, 1};
    // Only (25, 25) lies inside the triangle, where the three corner colours mix to grey. The
    // other points lie beyond its slanted side, where x + y is over 90.
    EXPECT_EQ(Quarters(Capture()), "000 000 888 000");
    // Index 3 is past the three vertices, so nothing may be drawn.
    mesh.Triangles = {0, 1, 3};
    EXPECT_EQ(LitPixels(Capture()), 0);
}

TEST_F(RendererTest, TextShowsItsTagColoursAndOnlyItsVisibleCharacters) {
    TextLayout text("\u2588<color=#00ff00>\u2588</color>", {.Size = 64});
    text.Arrange({100, 100});
    // A count of -1 shows the whole text. The painting refers to this variable, so setting it to 1
    // below is enough to hide the second block.
    int visible = -1;
    Add("<Node/>").Add<TestPainting>().Paint = [&](Painter& painter) {
        painter.DrawText(text, {0, 0}, {.Color = {1, 0, 0}}, visible);
    };
    EXPECT_EQ(Quarters(Capture()), "f00 0f0 f00 0f0");
    visible = 1;
    EXPECT_EQ(Quarters(Capture()), "f00 000 f00 000");
}

TEST_F(RendererTest, CameraRendersItsLayersOnDemand) {
    Add(R"(<Node position="1000 0">
             <Sprite layer="3" Picture="test/quarters" size="4"/>
             <Sprite layer="4" size="4"/>
           </Node>)");
    // The mask 8 is 1 << 3 and lets only layer 3 through. Otherwise the sprite on layer 4, later
    // in the tree, would cover the picture.
    Camera& camera =
        *Add(R"(<Node position="1000 0"><Camera OrthographicSize="2" CullingMask="8"/></Node>)").Get<Camera>();
    camera.Target = std::make_shared<RenderTexture>(glm::ivec2(64));
    Add("<Node/>").Add<TestPainting>().Paint = [&](Painter& painter) {
        painter.DrawTexture(*camera.Target, {0, 0, 100, 100}, {});
    };
    // Capturing a frame does not render the camera, so its target is still black until Render is
    // called.
    EXPECT_EQ(LitPixels(Capture()), 0);
    camera.Render();
    EXPECT_EQ(Quarters(Capture()), "f00 0f0 00f fff");

    // The view is 4 units high on 64 pixels, so 16 pixels per unit, and starts at (998, -2). That
    // gives (1001 - 998) * 16 = 48.
    EXPECT_EQ(camera.WorldToScreen({1001, -2}), Vec2(48, 0));
    EXPECT_EQ(camera.ScreenToWorld({0, 64}), Vec2(998, 2));
}

TEST_F(RendererTest, ABackdropShowsAtOnceAndTurnsSharpWithoutHoldingUpFrames) {
    Add(R"(<Sprite Picture="test/quarters" size="4"/>)");
    Camera& camera = *Add(R"(<Node><Camera OrthographicSize="2"/></Node>)").Get<Camera>();
    camera.Target = std::make_shared<RenderTexture>(glm::ivec2(1024));
    const auto render = [&] {
        camera.Render();
        return camera.Target->ReadPixels();
    };
    const Bitmap coarse = render();
    EXPECT_EQ(Roughly(coarse.At(256, 768)), "f00");

    // The border between red and green lies at 512. A coarse picture blends the two at 510, while
    // a sharp one has the same colour there as in the middle of the quarter.
    const auto isSharp = [](const Bitmap& frame) { return frame.At(510, 768) == frame.At(256, 768); };
    EXPECT_FALSE(isSharp(coarse));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Each pass renders again, so a finer picture can be picked up as soon as it is ready. The
    // deadline turns a picture that stays coarse into a failure instead of an endless loop.
    while (!isSharp(render())) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    }
}

TEST_F(RendererTest, KeepsDrawingAfterTheAtlasHasOverflowed) {
    Node& node = Add(R"(<Label position="50 50" Text="ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz"/>)");
    // 78 sizes of 52 letters at changing positions need far more room than one text does. Collect
    // gathers the drawing without reading pixels back.
    for (float size = 100; size < 256; size += 2) {
        node.SetScale(size / 0.3f);
        node.SetLocalPosition(node.LocalPosition() + 0.4f);
        Collect({100, 100});
    }
    node.SetActive(false);
    EXPECT_EQ(Quarters(CaptureAlone(R"(<Sprite position="50 50" size="100" Picture="test/quarters"/>)")),
              "f00 0f0 00f fff");
}

TEST_F(RendererTest, MissingAndBrokenPicturesAreNull) {
    for (const char* name : {"", "test/nothing", "test/broken", "../pictures/test/disc"}) {
        EXPECT_EQ(Picture::Find(name), nullptr) << name;
    }
    // A lookup in code returns null, but a template that names a missing picture is refused.
    EXPECT_THROW(Add(R"(<Sprite Picture="test/nothing"/>)"), TemplateError);
}

TEST(Showcase, InterfaceIsDrawnOverTheWorld) {
    Driver driver;
    const EngineTestAssets assets;
    Instantiate("showcase");
    driver.Run(0.25);
    driver.Screenshot("showcase");

    const glm::ivec2 point = driver.PointOf("action") + Vec2(100, 0);
    EXPECT_EQ(Roughly(driver.Capture().At(point.x, point.y)), "f88");
}

} // namespace
