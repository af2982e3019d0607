/*
 * Checks the canvas helpers (scale matching, safe area, orientation) and the widgets that play
 * sounds. The canvas tests build small screens, change the window or the device safe area, then
 * run a few frames so that the components notice. Window, safe area and the list of registered
 * canvases are shared by the whole process, so the fixture puts them back around each test. The
 * sound tests set up their clips or stored switch first, then wake or hide an object or start the
 * manager.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Window.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DeviceSafeArea.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/AudioManager2.h"
#include "game/presentation/widgets/CanvasHelper.h"
#include "game/presentation/widgets/CanvasScaleMatchModifier.h"
#include "game/presentation/widgets/PlaySoundOnShow.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/presentation/widgets/SoundManager.h"
#include "support/EngineFixture.h"

#include <vector>

using namespace engine;
using game::CanvasHelper;
using game::CanvasScaleMatchModifier;

namespace {

class CanvasWidgetsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CanvasHelper::ResetShared();
        ui::DeviceSafeArea::Clear();
    }
    void TearDown() override {
        ui::DeviceSafeArea::Clear();
        // The window outlives the test, and others count on starting from a portrait screen.
        gfx::Window::Instance().SetOrientation(gfx::ScreenOrientation::PORTRAIT);
        CanvasHelper::ResetShared();
        EngineTest::TearDown();
    }
    // Builds a screen the way the game does. The SafeArea child is made before the scaler
    // components are added, so it is there when they first look for it.
    static GameObject* Screen(const char* name, bool withSafeArea) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<ui::Canvas>();
        if (withSafeArea) ui::RectTransform::Ensure(GameObject::Create("SafeArea", go->transform()));
        game::AddScreenCanvasScaler(go);
        return go;
    }
};

TEST(CanvasScaleMatch, NarrowScreensMatchTheWidthWideOnesTheHeight) {
    struct Case {
        Vec2 screen;
        float match;
    };
    // The reference is 9:16, or 0.5625 wide for each unit of height. 1080x2400 is 0.45 and an
    // equal shape is not wider, so both match the width; 1536x2048 is 0.75 and matches the height.
    // A screen of no size gives 0.
    const Case cases[] = {
        {{1080, 2400}, 0}, {{1080, 1920}, 0}, {{1536, 2048}, 1}, {{1920, 1080}, 1}, {{0, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            CanvasScaleMatchModifier::MatchFor(ui::CanvasScaler::DEFAULT_REFERENCE_RESOLUTION, c.screen),
            c.match)
            << c.screen.x << "x" << c.screen.y;
}

TEST_F(CanvasWidgetsTest, SafeAreaPanelFollowsTheDeviceSafeAreaAndFallsBack) {
    GameObject* plain = Screen("plain", false);
    Frames(1);
    const Vec2 canvas = CanvasHelper::GetCanvasSize();
    EXPECT_GT(canvas.x, 0);
    EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), canvas); // no screen has a panel
    GameObject* fitted = Screen("fitted", true);
    ASSERT_EQ(CanvasHelper::registeredCanvases.size(), 2u);
    // A notch of 120 px at the top of the 1080x1920 screen.
    ui::DeviceSafeArea::Set({0, 0, 1080, 1800});
    // The area is measured from the bottom left, so a notch at the top lowers the panel's upper
    // anchor to 1800 / 1920 = 0.9375 and leaves the lower one at 0.
    Frames(2);
    auto* panel = ui::RectTransform::Ensure(fitted->transform()->Find("SafeArea")->gameObject());
    EXPECT_EQ(panel->anchorMin(), (Vec2{0, 0}));
    EXPECT_NEAR(panel->anchorMax().y, 1800.0f / 1920.0f, 1e-5f);
    EXPECT_NEAR(CanvasHelper::GetSafeAreaSize().y, canvas.y * 1800.0f / 1920.0f, 1.0f);
    // Destroy takes effect during the next frame, and the screen then leaves the list without
    // being told to.
    engine::Destroy(plain);
    Frames(1);
    EXPECT_EQ(CanvasHelper::registeredCanvases.size(), 1u);
}

// Two screens watch the same window, so one turn could be reported twice; the count of 1 shows
// that they share a single event.
TEST_F(CanvasWidgetsTest, TurningTheScreenRaisesTheOrientationChangeOnce) {
    Screen("a", false);
    Screen("b", false);
    int turns = 0;
    CanvasHelper::onOrientationChange.Connect([&turns] { ++turns; });
    Frames(2);
    EXPECT_FALSE(CanvasHelper::isLandscape());
    gfx::Window::Instance().SetOrientation(gfx::ScreenOrientation::LANDSCAPE_RIGHT);
    Frames(3);
    EXPECT_EQ(turns, 1);
    EXPECT_TRUE(CanvasHelper::isLandscape());
}

TEST_F(CanvasWidgetsTest, ScaleMatchFollowsTheScalersReferenceWhenTheScreenTurns) {
    GameObject* go = Screen("landscape", false);
    auto* scaler = go->GetComponent<ui::CanvasScaler>();
    EXPECT_EQ(scaler->matchWidthOrHeight, 0); // portrait 1080x1920
    const Vec2 portrait = ui::CanvasScaler::DEFAULT_REFERENCE_RESOLUTION;
    // Swaps the sides of the reference. Against the portrait default a 1920x1080 screen would
    // match the height and give 1, so the 0 below shows that the scaler's own reference is used.
    scaler->referenceResolution = {portrait.y, portrait.x};
    gfx::Window::Instance().SetOrientation(gfx::ScreenOrientation::LANDSCAPE_LEFT);
    Frames(2);
    // 1920x1080 against a 16:9 landscape reference: not wider, so the width.
    EXPECT_EQ(scaler->matchWidthOrHeight, 0);
    EXPECT_EQ(go->GetComponent<CanvasScaleMatchModifier>()->ReferenceResolution,
              (Vec2{portrait.y, portrait.x}));
}

TEST_F(CanvasWidgetsTest, ClipsOverTenSecondsPlayAsMusicOthersAsEffects) {
    // Makes a silent mono clip of the given length: 10.5 s at 48000 samples a second is 504000
    // samples.
    auto clipOf = [](const char* name, double seconds) {
        const int frames = static_cast<int>(seconds * 48000);
        return audio::AudioClip::FromSamples(name, std::vector<float>(static_cast<std::size_t>(frames), 0.0f),
                                             1, 48000);
    };
    GameObject* go = GameObject::Create("panel");
    // Being enabled is what plays the clips, so the object is switched off while the component is
    // added and its list filled.
    go->SetActive(false);
    auto* sound = go->AddComponent<game::PlaySoundOnEnable>();
    sound->listAudioClip = {clipOf("ten", 10.0)};
    go->SetActive(true);
    // Exactly ten seconds still counts as an effect, so no music has been set.
    EXPECT_EQ(game::AudioManager2::Instance()->GetBgmClip(), nullptr);
    go->SetActive(false);
    auto longer = clipOf("longer", 10.5);
    sound->listAudioClip = {longer};
    go->SetActive(true);
    EXPECT_EQ(game::AudioManager2::Instance()->GetBgmClip(), longer);
}

TEST_F(CanvasWidgetsTest, AHiddenObjectSoundsItsClipsOneDestroyedWithItsSceneDoesNot) {
    auto clipOf = [](const char* name) {
        return audio::AudioClip::FromSamples(name, std::vector<float>(4800, 0.0f), 1, 48000);
    };
    game::AudioManager2* audio = game::AudioManager2::Instance();
    // Looks for a source that holds this very clip, whether or not it is still playing.
    auto sounded = [audio](const audio::AudioClipPtr& clip) {
        for (const auto& source : audio->audioSourcesSFX)
            if (source->Clip() == clip) return true;
        return false;
    };
    GameObject* hidden = GameObject::Create("hidden");
    auto bye = clipOf("bye");
    hidden->AddComponent<game::PlaySoundOnDisable>()->listAudioClip = {bye};
    GameObject* destroyed = GameObject::Create("destroyed");
    auto gone = clipOf("gone");
    destroyed->AddComponent<game::PlaySoundOnDisable>()->listAudioClip = {gone};
    Frames(1);
    // Hiding and destroying both disable the component, and the widget has to tell them apart: the
    // first sounds its clip, the second stays silent.
    hidden->SetActive(false);
    Destroy(destroyed);
    Frames(1);
    EXPECT_TRUE(sounded(bye));
    EXPECT_FALSE(sounded(gone));
}

TEST_F(CanvasWidgetsTest, TheSoundManagerSilencesTheMusicGroupByTheStoredSoundSwitch) {
    auto musicLevel = [] {
        // Starts at a value that neither check expects, so a level that was not read can't pass
        // for one.
        float db = 1;
        EXPECT_TRUE(audio::AudioService::Get().Mixer().GetFloat(game::SoundManager::MUSIC_VOLUME, db));
        return db;
    };
    // Must be stored before the manager is first asked for, because it reads the switch when it
    // starts.
    store::PreferenceStore::Default().SetInt("Sound", 0);
    game::SoundManager* sound = game::SoundManager::Instance();
    Frames(1);
    EXPECT_FLOAT_EQ(musicLevel(), -80.0f) << "a stored off switch applies when the manager starts";
    sound->Sounds(true);
    // No frame runs in between, so the switch acts at once; 0 dB leaves the level unchanged.
    EXPECT_FLOAT_EQ(musicLevel(), 0.0f);
}

} // namespace
