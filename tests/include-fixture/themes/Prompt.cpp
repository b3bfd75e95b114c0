// A window of the fixture kept outside a gui/ folder.
void prompt() {}
