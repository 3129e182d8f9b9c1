// The sizzle executable (start-up is filled in as the game lands).
int main() { return 0; }
