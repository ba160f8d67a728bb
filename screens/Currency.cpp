#include "screens/Currency.h"

#include <string>

#include "battle/NumberFormat.h"

void Currency::Update() {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data == nullptr || !valueTxt) return;
    // A balance may run to any number of digits: it is parsed when it changes, not every frame.
    const uint64_t revision = data->CurrencyRevision(type);
    if (shown_ && revision == shownRevision_ && type == shownType_) return;
    shown_ = true;
    shownRevision_ = revision;
    shownType_ = type;
    const std::string stored = data->GetCurrency(type);
    double value = 0;
    try {
        value = std::stod(stored);
    } catch (const std::exception&) {
        // The gateway writes only decimal digits; anything else shows as 0 rather than stopping.
        value = 0;
    }
    valueTxt->SetText(NumberFormat::FormatNumber(value));
}
