#pragma once
// The real-money purchase of shop products.

#include <string>

#include "core/MessageListener.h"

/// Lives on the first scene's persistent root. Request_Shop_Commodity (a product id text)
/// starts the store purchase of the shop row with that `product_id`; a completed purchase
/// answers Response_Shop_Commodity with the product id. While the server switch
/// `disable_iap` is set the request only shows the toast "ui_shop_serviceoff_msg". A payload
/// that is not a text, or a product id no shop row has, starts nothing; a cancelled or failed
/// purchase posts nothing. The store is polled once a frame.
class ShopCommodityService : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void Update() override;

    /// The product of the purchase under way; empty when none is.
    const std::string& Buying() const { return _buying; }

protected:
    void AddMessageListener() override;

private:
    void Buy(const std::string& productId);

    std::string _buying;
};
