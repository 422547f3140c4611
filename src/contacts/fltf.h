// FLTF, the filter form (code and name), and FLTFN, the step into the criteria form.
#pragma once

// The one-row form of a filter's code and description on ctx::REQUEST. A new filter gets the
// kind contacts::FILTER_KIND; a kind and code that exist already are refused with "This key
// already exists". After an add or change is saved, FLTFN opens the criteria (with request 2):
// saving them ends the form with ctx::REQUEST 0, abandoning them goes back to the form.
void FLTF();

// The criteria form of the filter in the buffer: FLTF2_ for kind 'C', FLTSF otherwise.
void FLTFN();
