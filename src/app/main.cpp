int main() {}  // TODO
