#pragma once
// Builder of the audio object of the loading scene: the master mixer with its music and
// sound-effect groups, the music and click sources and the holder of one-shot sources.
namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace ramparion {

class AudioPrefabs {
  public:
    static constexpr const char* kAudioManager = "AudioManager.prefab";
    static constexpr const char* kMainGameClip = "Assets/Audio/MainGame.wav";
    static constexpr const char* kPlayBattleClip = "Assets/Audio/PlayBattle.wav";
    static constexpr const char* kButtonClickClip = "Assets/Audio/ButtonClick.wav";
    static constexpr const char* kBattleWinClip = "Assets/Audio/BattleWin.wav";
    static constexpr const char* kBattleLoseClip = "Assets/Audio/BattleLose.wav";
    static constexpr const char* kErrorClip = "Assets/Audio/Error.wav";
    static constexpr const char* kGotRewardClip = "Assets/Audio/GotReward.wav";
    static constexpr const char* kSuccessClip = "Assets/Audio/Success.wav";

    static void Register(engine::AssetRegistry& registry);
    static engine::GameObject* BuildAudioManager(engine::GameObject* parent);
};

}  // namespace ramparion
