/*
 * Writes the current stamp only while the key is absent, so later calls return the first one
 * unchanged.
 */
#include "core/save/PlayerDataStorage.h"

#include "core/time/DataFormater.h"

namespace kelp {

int PlayerDataStorage::GetFirstStartGameTimestamp() {
    Storage& storage = Storage::Instance();
    if (!storage.HasKey(FirstStartGameKey)) storage.SetInt(FirstStartGameKey, DataFormater::NowTimeStamp());
    return storage.GetInt(FirstStartGameKey);
}

} // namespace kelp
