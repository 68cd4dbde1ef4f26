#pragma once
// Typed reads of the remote configuration; valid only once the status is ready to use.
#include <cstdint>
#include <string>

#include "services/FetchDataStatus.h"

namespace ramparion {

class IRemoteConfig {
  public:
    virtual ~IRemoteConfig() = default;
    virtual FetchDataStatus Status() const = 0;
    virtual std::string GetStringValue(const std::string& key) const = 0;
    virtual int32_t GetIntValue(const std::string& key) const = 0;
    virtual float GetFloatValue(const std::string& key) const = 0;
    virtual double GetDoubleValue(const std::string& key) const = 0;
    virtual bool GetBooleanValue(const std::string& key) const = 0;
};

}  // namespace ramparion
