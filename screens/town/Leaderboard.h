#pragma once
// Content of "PopupLeaderboard.prefab": the generated opponents and the player ranked by wave on
// a recycling list, opened two rows above the player's own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/IRecyclingListDataSource.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "screens/town/LeaderboardRow.h"

namespace ramparion {

class Leaderboard : public engine::Component, public engine::IRecyclingListDataSource {
  public:
    static constexpr const char* kAddress = "PopupLeaderboard.prefab";
    static constexpr const char* kRowIdentifier = "LeaderboardRow";
    static constexpr int32_t kOpponentId = -1;
    static constexpr int kRowsAbovePlayer = 2;

    struct Player {
        int32_t Id = 0;
        int32_t Rank = 0;
        std::string DisplayName;
        int32_t CurrentWave = 0;
    };

    std::vector<Player> players;
    std::shared_ptr<engine::Prefab> prfRow;
    engine::Ref<engine::GameObject> selfRow;
    engine::Ref<engine::ScrollRect> srect;
    engine::Ref<engine::RecyclingList> list;

    // Stable: the player, added last, ranks below every opponent on the same wave.
    void UpdateOrderOfLeaderboardRank();
    // Index of the player's entry; -1 when absent.
    int PlayerIndex() const;

    int GetNumberOfCells(engine::RecyclingList& list) override;
    float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
    engine::RecyclingCell* GetCellView(engine::RecyclingList& list, int dataIndex,
                                       int cellIndex) override;

    static engine::GameObject* Build(engine::GameObject* parent);

  protected:
    void Start() override;

  private:
    // Refreshes or first fills the opponents, then lists them with the player.
    void OnCreated();
    engine::Routine JumpToPlayerRt();
};

}  // namespace ramparion
