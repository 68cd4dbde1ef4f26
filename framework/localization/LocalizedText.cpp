/*
 * Turns a key and its arguments into text for the selected locale and writes it to the target
 * Text. SetKey stores the pair and draws it at once; Awake subscribes to locale changes so that
 * Refresh can format the stored pair again, and OnDestroy ends that subscription.
 */
#include "framework/localization/LocalizedText.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"

namespace ramparion {

LocalizedText* LocalizedText::Bind(engine::Text* text, std::string key,
                                   std::vector<std::string> args) {
    auto* localized = text->gameObject()->GetComponent<LocalizedText>();
    if (!localized) localized = text->gameObject()->AddComponent<LocalizedText>();
    // Must come before SetKey, which refreshes immediately and would otherwise draw into the
    // component's earlier target.
    localized->target = engine::Ref<engine::Text>(text);
    localized->SetKey(std::move(key), std::move(args));
    return localized;
}

std::string LocalizedText::Format(const std::string& key, const std::vector<std::string>& args) {
    std::string text = engine::Localization::Current().GetLocalizedString(key);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes after the inserted argument, so an argument holding its own mark
        // cannot loop: "{0} wins" with "{0}x" gives "{0}x wins".
        for (size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + args[i].size()))
            text.replace(at, mark.size(), args[i]);
    }
    return text;
}

void LocalizedText::Awake() {
    if (!target) target = engine::Ref<engine::Text>(gameObject()->GetComponent<engine::Text>());
    engine::Localization::Current().selectedLocaleChanged().Add(
        [this](const engine::Locale&) { Refresh(); }, this);
    subscribed_ = true;
}

void LocalizedText::OnDestroy() {
    // Nothing is removed if Awake never subscribed, or once the application that owns the
    // localization has ended.
    if (subscribed_ && engine::Application::HasCurrent())
        engine::Localization::Current().selectedLocaleChanged().RemoveAll(this);
}

void LocalizedText::SetKey(std::string key, std::vector<std::string> args) {
    key_ = std::move(key);
    args_ = std::move(args);
    Refresh();
}

void LocalizedText::Refresh() {
    // Without a key the text already on the target stays.
    if (key_.empty()) return;
    if (engine::Text* text = target.get()) text->SetText(Format(key_, args_));
}

}  // namespace ramparion
