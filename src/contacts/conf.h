// The contact form CONF: shows, adds and changes one contact record.
#pragma once

// Runs the contact form on the record the file manager's request names
// (insert, change or delete of CON::Record, as the browse that calls it set
// up). Returns when the user completes or leaves the form; the request's
// outcome is left where the form engine leaves it for its caller.
void CONF();
