// FLTCTU, the filter list, and its entries CODFLTN (contact filters) and CODFLTSN (schedule
// filters).
#pragma once

// The filters of the kind contacts::FILTER_KIND by code, opened at the current filter. Enter (with
// ctx::REQUEST 4) makes the filter under the bar the current one; a filter added or changed in
// the list becomes current as well; leaving with Esc otherwise keeps the current filter as it
// was. New filters get the current kind. Form: FLTF.
void FLTCTU();

void CODFLTN();   // the filter kind 'C', then FLTCTU to select
void CODFLTSN();  // the filter kind 'S', then FLTCTU to select

namespace contacts {

// Called by the filter form once it has saved a filter (with its criteria): that filter becomes
// the current filter when the list ends, whether or not the user then chooses one.
void remember_current_filter();

}  // namespace contacts
