/*
 * Hands `Sdk::buy` a reply handler that grants on success whatever became of the screen, then
 * calls one display callback only while the screen's lifetime token has not expired.
 */
#include "app/modules/Purchase.h"

#include "app/data/DAO.h"
#include "app/modules/Sdk.h"
#include "app/modules/Services.h"
#include "platform/scene/Node.h"

namespace quillomo {

void purchase(Services& services, const Node& screen, Purchase order) {
    const int productId = order.productId;
    services.sdk.buy(productId, [&services, alive = screen.lifetime(),
                                 order = std::move(order)](const PurchaseReply& reply) {
        if (reply.isSuccess && order.grant) {
            // Its scope ends before the display callback is chosen, so only the grant's changes
            // fall under it.
            const SaveTransaction together(services.dao);
            order.grant();
        }
        const Callback& display = reply.isSuccess ? order.onGranted : order.onFailed;
        if (display && !alive.expired())
            display();
    });
}

} // namespace quillomo
