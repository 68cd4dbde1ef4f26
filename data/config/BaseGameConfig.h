#pragma once
// Typed reads of remote keys that answer the local default until the remote values are active.
#include <stdexcept>
#include <string>

#include "data/config/GameConfigKey.h"
#include "data/config/IGameConfig.h"
#include "framework/Singleton.h"
#include "services/IRemoteConfig.h"

namespace ramparion {

// Raised when a default has another type than the one asked for.
class InvalidCastException : public std::runtime_error {
  public:
    InvalidCastException() : std::runtime_error("Specified cast is not valid.") {}
};

// Raised when a key has no default.
class KeyNotFoundException : public std::out_of_range {
  public:
    explicit KeyNotFoundException(const std::string& key)
        : std::out_of_range("The given key '" + key + "' was not present in the dictionary.") {}
};

class BaseGameConfigCore : public IGameConfig {
  public:
    bool IsInitialized() const override { return isInitialized_; }
    const GameConfigDefaults* DefaultValues() const override {
        return isInitialized_ ? &defaultValues_ : nullptr;
    }
    std::string AppUpdate_MinVersionAndroid() const override {
        return GetStrValue(GameConfigKey::AppUpdate_MinVersionAndroid);
    }
    std::string AppUpdate_TargetVersionAndroid() const override {
        return GetStrValue(GameConfigKey::AppUpdate_TargetVersionAndroid);
    }

    virtual void Init(IRemoteConfig* remoteConfig);

    std::string GetStrValue(const std::string& key) const;
    int32_t GetIntValue(const std::string& key) const;
    float GetFloatValue(const std::string& key) const;
    double GetDoubleValue(const std::string& key) const;
    bool GetBooleanValue(const std::string& key) const;

  protected:
    bool RemoteReady() const;
    const GameConfigValue& Default(const std::string& key) const;

    IRemoteConfig* remoteConfig_ = nullptr;
    GameConfigDefaults defaultValues_;
    bool isInitialized_ = false;
};

template <class T>
class BaseGameConfig : public BaseGameConfigCore, public Singleton<T> {
  protected:
    BaseGameConfig() = default;
};

}  // namespace ramparion
