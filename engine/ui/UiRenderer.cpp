/*
 * Walks the canvases and their graphics in the order CanvasSystem gives and lets each graphic draw
 * itself through one shared context. The camera is set again for each canvas, and alpha and clip
 * for each graphic drawn, so no setting leaks from one to the next.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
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
        const Camera* camera = nullptr;
        if (canvas->rootRenderMode() == RenderMode::WorldSpace) {
            camera = canvas->rootCanvas()->worldCamera();
            // A world-space canvas with no camera of its own uses the main one; with neither, it
            // is skipped.
            if (!camera) camera = Camera::main();
            if (!camera) continue;
        }
        ctx.SetCamera(camera);
        for (Graphic* g : canvases.GraphicsOf(canvas)) {
            float alpha = CanvasGroup::EffectiveAlpha(g->gameObject());
            if (alpha <= 0) continue;
            ctx.SetAlpha(alpha);
            // Masks clip in screen space; world canvases are drawn unclipped.
            ctx.SetClip(camera ? std::nullopt : RectMask2D::ClipFor(g->gameObject()));
            // No clip means unclipped, while a clip without area hides the graphic.
            if (ctx.clip() && (ctx.clip()->width <= 0 || ctx.clip()->height <= 0)) continue;
            g->Draw(ctx);
        }
    }
}

}  // namespace engine
