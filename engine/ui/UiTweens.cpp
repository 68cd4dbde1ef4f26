/*
 * Turns UI properties into tweens by giving the tween manager a getter, a setter and an end value.
 * The component tweens go through Make, which sets id and link in one place; the local moves call
 * the manager directly. The lambdas hold their target by reference, so a tween must not run on
 * after its target is gone, and the link ties the two together.
 */
#include "engine/ui/UiTweens.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {
// Callers name T because it cannot be deduced from a lambda passed as a std::function; Target is
// deduced. The id is the target's address, so all tweens made here for one element share an id,
// whichever property they animate.
template <class T, class Target>
TweenHandle Make(Target& target, Object* link, std::function<T()> get,
                 std::function<void(const T&)> set, T end, float duration) {
    TweenHandle h = TweenManager::Current().To<T>(std::move(get), std::move(set), end, duration);
    h.SetId(&target).SetLink(link);
    return h;
}
}  // namespace

TweenHandle DoFade(CanvasGroup& g, float end, float duration) {
    return Make<float>(
        g, &g, [&g] { return g.alpha(); }, [&g](const float& a) { g.SetAlpha(a); }, end, duration);
}

TweenHandle DoFade(Graphic& g, float end, float duration) {
    return Make<float>(
        g, &g, [&g] { return g.color().a; }, [&g](const float& a) { g.SetAlpha(a); }, end,
        duration);
}

// The colour includes alpha, so this and DoFade write the same value on a graphic. If both run at
// once, the one updated last in a frame wins.
TweenHandle DoColor(Graphic& g, Color end, float duration) {
    return Make<Color>(
        g, &g, [&g] { return g.color(); }, [&g](const Color& c) { g.SetColor(c); }, end, duration);
}

TweenHandle DoAnchorPos(RectTransform& rt, Vector2 end, float duration) {
    return Make<Vector2>(
        rt, &rt, [&rt] { return rt.anchoredPosition(); },
        [&rt](const Vector2& p) { rt.SetAnchoredPosition(p); }, end, duration);
}

TweenHandle DoAnchorPosX(RectTransform& rt, float end, float duration) {
    return Make<float>(
        rt, &rt, [&rt] { return rt.anchoredPosition().x; },
        [&rt](const float& x) {
            // The current y is read at each update, not saved at the start, so a tween or a direct
            // change of y can go on at the same time.
            rt.SetAnchoredPosition({x, rt.anchoredPosition().y});
        },
        end, duration);
}

TweenHandle DoAnchorPosY(RectTransform& rt, float end, float duration) {
    return Make<float>(
        rt, &rt, [&rt] { return rt.anchoredPosition().y; },
        [&rt](const float& y) {
            // Keeps x in the same way: with x at 40, an update to 10 sets {40, 10}.
            rt.SetAnchoredPosition({rt.anchoredPosition().x, y});
        },
        end, duration);
}

TweenHandle DoSizeDelta(RectTransform& rt, Vector2 end, float duration) {
    return Make<Vector2>(
        rt, &rt, [&rt] { return rt.sizeDelta(); }, [&rt](const Vector2& s) { rt.SetSizeDelta(s); },
        end, duration);
}

TweenHandle DoLocalMove(RectTransform& rt, Vector3 end, float duration) {
    // The manager's own move is used here, so this function sets no id or link itself.
    return TweenManager::Current().LocalMove(rt.transform(), end, duration);
}

TweenHandle DoLocalMoveX(Transform& t, float end, float duration) {
    TweenHandle h = TweenManager::Current().To<float>([&t] { return t.localPosition().x; },
                                                      [&t](const float& x) {
                                                          // Takes y and z from the position as it is now, so
                                                          // an X move and a Y move can run together on one
                                                          // transform.
                                                          Vector3 p = t.localPosition();
                                                          t.SetLocalPosition({x, p.y, p.z});
                                                      },
                                                      end, duration);
    // The link is the transform's game object, whereas Make's callers link the component itself.
    h.SetId(&t).SetLink(t.gameObject());
    return h;
}

TweenHandle DoLocalMoveY(Transform& t, float end, float duration) {
    TweenHandle h = TweenManager::Current().To<float>([&t] { return t.localPosition().y; },
                                                      [&t](const float& y) {
                                                          Vector3 p = t.localPosition();
                                                          // Only y changes: from (3, 0, 5), an update to 7
                                                          // gives (3, 7, 5).
                                                          t.SetLocalPosition({p.x, y, p.z});
                                                      },
                                                      end, duration);
    h.SetId(&t).SetLink(t.gameObject());
    return h;
}

TweenHandle DoValue(Slider& s, float end, float duration) {
    // Updates use the slider's ordinary setter, so each step is a value change like any other
    // SetValue call.
    return Make<float>(
        s, &s, [&s] { return s.value(); }, [&s](const float& v) { s.SetValue(v); }, end, duration);
}

}  // namespace engine
