#pragma once

// Lets screen readers read the typing surface as a read-only text with its insertion
// point. Called by every surface; registers the factory once.
void zaregistrujPristupnostPlochy();
