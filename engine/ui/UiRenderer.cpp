#include "engine/ui/UiRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

void UiRenderer::Draw(Renderer& renderer, CanvasSystem& canvases) {
    UiDrawContext ctx(renderer, canvases.textMeasurer());
    for (Canvas* canvas : canvases.CanvasesInDrawOrder()) {
        for (Graphic* g : canvases.GraphicsOf(canvas)) {
            float alpha = CanvasGroup::EffectiveAlpha(g->gameObject());
            if (alpha <= 0) continue;
            ctx.SetAlpha(alpha);
            ctx.SetClip(RectMask2D::ClipFor(g->gameObject()));
            if (ctx.clip() && (ctx.clip()->width <= 0 || ctx.clip()->height <= 0)) continue;
            g->Draw(ctx);
        }
    }
}

}  // namespace engine
