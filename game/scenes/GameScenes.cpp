/*
 * Gathers the game's registrations into a single function, which hands component types, templates
 * and scene builders over to the engine. A scene's own call stores a builder under the scene's
 * name, as RegisterHomeScene does with BuildHome, and the scene manager runs that builder when the
 * scene is loaded. The function therefore has to run before the first scene is loaded and before a
 * template that names one of these types is instantiated.
 */
#include "game/scenes/GameScenes.h"

#include "game/gameplay/AllModLoader.h"
#include "game/gameplay/GameOverSubstate.h"
#include "game/gameplay/effects/StageEffectTypes.h"
#include "game/gameplay/events/DataEventHandler.h"
#include "game/modes/shooting/StageMotion.h"
#include "game/modes/textgame/TextGameController.h"
#include "game/online/ColorFromVideo.h"
#include "game/online/LocalVideoPlayer.h"
#include "game/online/StageVideoPlayer.h"
#include "game/presentation/Character.h"
#include "game/presentation/EchoFX.h"
#include "game/presentation/characters/QivSpriteConverter.h"
#include "game/presentation/widgets/WorldObjectPositionController.h"
#include "game/scenes/AchievementScenes.h"
#include "game/scenes/BeatRecorderScene.h"
#include "game/scenes/ChallengeScenes.h"
#include "game/scenes/CharacterSelectScene.h"
#include "game/scenes/CharacterTestV2ListScene.h"
#include "game/scenes/DataConvertScene.h"
#include "game/scenes/DuelListScene.h"
#include "game/scenes/DuelResultScene.h"
#include "game/scenes/EventScene.h"
#include "game/scenes/GameResultScene.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/GunTemplates.h"
#include "game/scenes/HomeScene.h"
#include "game/scenes/LeaderboardScene.h"
#include "game/scenes/ModeSelectScene.h"
#include "game/scenes/SettingsScenes.h"
#include "game/scenes/ShootingListScene.h"
#include "game/scenes/SkinTemplates.h"
#include "game/scenes/StageRuleTypes.h"
#include "game/scenes/StoryTemplates.h"
#include "game/scenes/TestCardScene.h"
#include "game/scenes/TestCharacterScene.h"
#include "game/scenes/TilesHopListScene.h"
#include "game/scenes/TutorialDialogs.h"
#include "game/tools/AnimationTool.h"

namespace game {
void RegisterGameScenes() {
    // Stage templates name their characters by this type; the stage itself only knows Singer.
    Character::RegisterComponentType();
    // Component types come ahead of the templates and scenes below, so that whatever those build
    // can already find its types.
    DataEventHandler::RegisterComponentType();
    AllModLoader::RegisterComponentType();
    StageVideoPlayer::RegisterComponentType();
    LocalVideoPlayer::RegisterComponentType();
    ColorFromVideo::RegisterComponentType();
    EchoFX::RegisterComponentType();
    GameOverSubstate::RegisterComponentType();
    QivSpriteConverter::RegisterComponentType();
    AnimationTool::RegisterComponentType();
    TextGameController::RegisterComponentType();
    RegisterStageRuleTypes();
    RegisterStageEffectTypes();
    RegisterSkinTemplates();
    RegisterHomeScene();
    // Covers the play scenes of the mode table. The challenge scenes have their own call further
    // down, although they are laid out on their style's scene.
    RegisterGameScene();
    RegisterGameResultScene();
    RegisterTestCardScene();
    RegisterTutorialDialogs();
    RegisterAchievementsScene();
    RegisterChallengeScenes();
    RegisterLeaderboardScene();
    RegisterSettingsScenes();
    RegisterModeSelectScene();
    RegisterCharacterSelectScene();
    RegisterStoryTemplates();
    // Stage objects that pin themselves to a screen edge.
    WorldObjectPositionController::RegisterComponentType();
    RegisterEventScenes();
    RegisterTestCharacterScene();
    RegisterCharacterTestV2ListScene();
    RegisterDuelListScene();
    RegisterDuelResultScene();
    RegisterTilesHopListScene();
    // Adds loadable resources instead of a scene: one gun per packaged entry, found later by its
    // resource path.
    RegisterGunTemplates();
    RegisterShootingStageComponents();
    RegisterShootingListScene();
    RegisterDataConvertScene();
    RegisterBeatRecorderScene();
}
} // namespace game
