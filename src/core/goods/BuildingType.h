#pragma once

#include "engine/base/Enum.h"

namespace kelp {

/// Below 100, the kinds of area that a building offers to the carriers; from 100, the buildings themselves, and
/// only those have saved records.
KELP_ENUM(BuildingType, Null = 0,
          ResourceDelivery = 1,        // drop zone: builds, levels up or researches
          ResourceStoreOutput = 2,     // blocks are picked up here
          ResourceStoreCost = 3,       // a converter's input
          ResourceExchange = 4,        // sell zone
          WatchAD = 5,                 // the flying shop's pad
          UIAnimArea = 6,              // scales a building's markers on entry and exit
          JiJiaGrowArea = 7,           // the Mecha Bay's pad
          ResourceStoreCostNotPut = 8, // a counted input of several goods
          CommonArea = 99,             // the free starter blocks
          MuBao = 100,                 // Command Hub
          JiLiShangDian = 101,         // Trading Post
          KeJing = 102,                // Crystal Well
          KuangJing = 103,             // Steel Mine
          TaiChe = 104,                // Ore Cart
          KeYanSuo = 105,              // Research Lab
          TYNBan = 106,                // Solar Panel
          JBFYD = 107,                 // Fusion Plant
          JJSD = 108,                  // Mecha Bay
          WeiQiang = 109,              // Wall
          DiDong = 110,                // Burrow
          ChuangSongMen = 111,         // Teleporter
          NLFSQ = 112,                 // Energy Cell
          ZBGC = 113                   // Gear Factory
);

} // namespace kelp
