#pragma once
// Texts the character and skill-tree screens write about a skill (its countdown, duration and
// description) and the number texts of their stats.
#include <cstdint>
#include <string>

namespace engine {
class Text;
}

namespace ramparion {

class BaseCharacterController;

namespace Character {

class Helper {
  public:
    // Only for Active and AutoActive skills. The parent of `text` is shown when a value was
    // written and hidden otherwise; the result says which.
    static bool SetTextCountdown(engine::Text& text, int32_t skillId,
                                 BaseCharacterController* characterOnMap);
    // Only for Active and AutoActive skills with a "Duration" value.
    static bool SetTextDuration(engine::Text& text, int32_t skillId,
                                BaseCharacterController* characterOnMap);
    static void SetTextSkillDesc(engine::Text& text, int32_t skillId);
    // The description with every "{Key}" replaced by the absolute value of the skill's value
    // row, at most one decimal; a value that is no number is put in as it is.
    static std::string SkillDesc(const std::string& desc, int32_t skillId);

    // The shortest text that reads back as the same float: 1.2 gives "1.2", 50 gives "50".
    static std::string FloatText(float value);
    // Rounded to a whole number, halves to even: 2.5 gives "2", 3.5 gives "4".
    static std::string WholeText(float value);
    // Rounded to 3 decimals, halves to even.
    static std::string ThreeDecimalsText(float value);
};

}  // namespace Character
}  // namespace ramparion
