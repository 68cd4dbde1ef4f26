#pragma once
// Whatever owns the information a notice dot reports on.
#include "framework/widgets/NoticeResult.h"

namespace ramparion {

class INotice {
  public:
    virtual ~INotice() = default;
    virtual NoticeResult CheckHaveNotice() = 0;
};

}  // namespace ramparion
