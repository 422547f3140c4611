// The file manager's memory tables and the level texts they hold.
#include "data/cfm_tables.h"

#include <string>

rt::MemTable<CfmProc> Q_CFM_Proc;
rt::MemTable<CfmFile> Q_CFM_File;
rt::MemTable<CfmUse> Q_CFM_Use;
rt::MemTable<CfmSave> Q_CFM_Save;
uint8_t CFM_OPEN_INDICATION = 0;

rt::String<2> cfm_level_text(int level) { return rt::String<2>(std::to_string(level)); }

int cfm_level_number(const rt::String<2>& level) { return static_cast<int>(level.integer()); }
