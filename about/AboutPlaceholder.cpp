// The About and author windows live here.
