// Never run: `tsc` checks that the declarations accept and refuse what the addon does.
import { Actor, convertQuibConfig, extend, optimise, type Jobs } from '../..';

const jobs: Jobs = extend(
  { type: 'Default' },
  {
    removeTitle: { field0: true },
    removeComments: {},
    removeEditorsNSData: { additionalNamespaces: new Set(['urn:editor']) },
    prefixIds: {
      delim: '-',
      prefix: { type: 'Prefix', field0: 'icon' },
      prefixIds: true,
      prefixClassNames: false,
    },
  },
);
optimise('<svg/>', jobs).toUpperCase();
optimise('<svg/>', convertQuibConfig(['preset-default', { name: 'removeDesc', params: {} }]));

// @ts-expect-error: no such job.
optimise('<svg/>', { removeEverything: { field0: true } });
// @ts-expect-error: a toggle is a record.
optimise('<svg/>', { removeTitle: true });
// @ts-expect-error: a required member is missing.
optimise('<svg/>', { removeDesc: {} });
// @ts-expect-error: variants are capitalised.
extend({ type: 'default' });

const actor = new Actor('<svg/>');
actor.rotate(45, [1, 2]);
for (const action of actor.deriveState().history) actor.dispatch(action);
// @ts-expect-error: the value is missing.
actor.dispatch({ type: 'Attr', name: 'fill' });
