#pragma once
// Progress of one tutorial (a TutorialEnum id) and its steps.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/storage/DbObject.h"
#include "data/storage/TableDescriptor.h"
#include "data/storage/records/TutorialStep.h"

namespace ramparion::DiskData {

class Tutorial : public DbObject {
  public:
    int32_t Id = 0;
    bool IsCompleted = false;
    std::vector<std::shared_ptr<TutorialStep>> Steps;

    static const TableDescriptor<Tutorial>& Descriptor();
};

}  // namespace ramparion::DiskData
