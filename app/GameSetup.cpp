// Registration of the game's components and scenes lives here; filled as subsystems land.
