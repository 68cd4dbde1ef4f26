#pragma once
// A pulsing dot on a button that shows when its notice owner has something new.
#include "engine/anim/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/widgets/INotice.h"
#include "framework/widgets/NoticeResult.h"

namespace ramparion {

class DotNoticeUI : public engine::Component {
  public:
    engine::Ref<engine::GameObject> imageDot;

    // A notice owner that is a scene object is forgotten when it is destroyed.
    void SetNoticeCtrl(INotice* value);
    // Asks the owner and shows the dot when it passes; throws std::invalid_argument "notice"
    // without one.
    void CheckNotice();
    void SetNotice(bool on);
    const NoticeResult& Result() const { return noticeResult; }

  protected:
    void Start() override;
    void OnDestroy() override { tweenSeq.Kill(); }

  private:
    INotice* Notice() const;

    INotice* notice = nullptr;
    engine::Ref<engine::Object> noticeObject;
    bool noticeIsObject = false;
    engine::TweenHandle tweenSeq;
    NoticeResult noticeResult;
};

}  // namespace ramparion
