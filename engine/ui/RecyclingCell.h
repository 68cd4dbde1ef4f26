#pragma once
// A row of a recycling list: the list moves it around and hands it to the data source to refill.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class RecyclingCell : public Component {
  public:
    // The entry the cell shows now; -1 while pooled.
    int dataIndex() const { return dataIndex_; }
    // Cells made by the same builder share an identifier and are recycled for each other.
    const std::string& identifier() const { return identifier_; }

  private:
    friend class RecyclingList;
    int dataIndex_ = -1;
    std::string identifier_;
};

}  // namespace engine
