#pragma once
// Rules over the picture table: every image and prefab address the tables name, and every
// picture the code asks for by kind, has an entry; no name has two; and the picture font holds
// every glyph of every entry.
#include <filesystem>
#include <vector>

#include "data/config/ConfigTables.h"
#include "data/config/validation/DataProblem.h"

namespace engine {
class PictureBook;
}

namespace ramparion {

class PictureRules {
  public:
    static constexpr const char* kTable = "pictures.json";

    static void Check(const ConfigTables& tables, engine::PictureBook& pictures,
                      std::vector<DataProblem>& out);
    // The addresses of the tables that draw as pictures, each once, in table order.
    static std::vector<std::string> TableAddresses(const ConfigTables& tables);
    // Pictures the code asks for by a fixed name.
    static std::vector<std::string> CodeNames();
};

}  // namespace ramparion
