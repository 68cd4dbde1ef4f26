#pragma once
// Keeps a text in the selected locale: the text of `key` from the string tables, each "{i}"
// replaced by args[i], shown when the object starts and again whenever the locale changes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace ramparion {

class LocalizedText : public engine::Component {
  public:
    // The Text on the same object unless set.
    engine::Ref<engine::Text> target;

    // Puts the component on the text's object (or takes the one there) and shows the key now.
    static LocalizedText* Bind(engine::Text* text, std::string key,
                               std::vector<std::string> args = {});

    const std::string& key() const { return key_; }
    void SetKey(std::string key, std::vector<std::string> args = {});
    // Shows the key's text in the selected locale.
    void Refresh();

    // The key's text with "{i}" replaced by args[i].
    static std::string Format(const std::string& key, const std::vector<std::string>& args);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::string key_;
    std::vector<std::string> args_;
    bool subscribed_ = false;
};

}  // namespace ramparion
