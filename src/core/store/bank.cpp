#include "core/store/bank.h"

namespace curio::core {

void Bank::Connect() { Answer("Request_Logic_GetBankLotsInfo", &Bank::OnGetBankLotsInfo); }

Value Bank::OnGetBankLotsInfo() { return Record{{"lots", records().All("lots")}}; }

}  // namespace curio::core
