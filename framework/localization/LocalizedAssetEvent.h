#pragma once
// A per-locale choice of one asset kind, raised as an event whenever the selected locale
// changes: the localisation's way to swap what a text is drawn with. The reference maps locale
// codes ("fr", "pt-BR") to assets; a locale without an entry takes its language's entry, then
// the default.
#include <map>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/localization/Localization.h"

namespace ramparion {

template <class Asset>
struct LocalizedAssetReference {
    Asset defaultAsset{};
    std::map<std::string, Asset, std::less<>> byLocale;

    const Asset& For(const std::string& code) const {
        if (auto it = byLocale.find(code); it != byLocale.end()) return it->second;
        if (auto it = byLocale.find(engine::Locale::LanguageOf(code)); it != byLocale.end())
            return it->second;
        return defaultAsset;
    }
};

template <class Asset, class Reference, class UpdateEvent>
class LocalizedAssetEvent : public engine::Component {
  public:
    Reference AssetReference;
    UpdateEvent OnUpdateAsset;

    // Raises the event with the selected locale's asset.
    void RefreshAsset() {
        OnUpdateAsset.Invoke(
            AssetReference.For(engine::Localization::Current().selectedLocale().code()));
    }

  protected:
    void Start() override {
        engine::Localization::Current().selectedLocaleChanged().Add(
            [this](const engine::Locale&) { RefreshAsset(); }, this);
        RefreshAsset();
    }
    void OnDestroy() override {
        if (engine::Application::HasCurrent())
            engine::Localization::Current().selectedLocaleChanged().RemoveAll(this);
        OnUpdateAsset.Clear();
    }
};

}  // namespace ramparion
