#pragma once
// Base of the game-data singletons: one object per concern for the whole process, refilled from
// the player's database by LoadFromDb (a load replaces what is in memory; it never merges).
#include "framework/Singleton.h"

namespace ramparion {

// Use as `class GD_Player : public BaseGD_LocalData<GD_Player>` with `friend Singleton<GD_Player>`.
template <class T>
class BaseGD_LocalData : public Singleton<T> {
  public:
    virtual void LoadFromDb() = 0;

  protected:
    BaseGD_LocalData() = default;
    virtual ~BaseGD_LocalData() = default;
};

}  // namespace ramparion
