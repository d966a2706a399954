/*
 * Prefers the shared stored model; otherwise each call builds another from the row, or returns
 * null.
 */
#include "team/TavrinInfo.h"

#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"

std::shared_ptr<Data_Character_Valkyrie> TavrinInfo::ModelOrPreview() const
{
    if (ValData)
        return ValData;
    return ValTable ? std::make_shared<Data_Character_Valkyrie>(ValTable) : nullptr;
}
