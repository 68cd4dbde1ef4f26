#pragma once
// Whether one tutorial step (a TutorialStepSO id) is done.
#include <cstdint>

#include "data/storage/DbObject.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class TutorialStep : public DbObject {
  public:
    int32_t Id = 0;
    bool IsCompleted = false;

    static const TableDescriptor<TutorialStep>& Descriptor();
};

}  // namespace ramparion::DiskData
